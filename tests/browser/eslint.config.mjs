// ESLint's recommended rules for the preview's page script (src/host/preview/assets/preview.js), a
// classic script that runs in the browser. ctest copies this file beside the npm packages and runs
// ESLint from the repository's root, so that file patterns are relative to the root.
import js from "@eslint/js";
import globals from "globals";

export default [
  js.configs.recommended,
  {
    files: ["src/host/preview/assets/**/*.js"],
    languageOptions: {
      ecmaVersion: "latest",
      sourceType: "script",
      globals: globals.browser,
    },
  },
];
