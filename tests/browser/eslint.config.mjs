// ESLint's recommended rules for the preview's page script: preview.js and its modules in
// src/host/page/assets/, which the served page loads as modules, and the one classic script
// joined from them (join_script.cmake) that a page standing alone holds. ctest copies this file
// beside the npm packages and runs ESLint from the repository's root for the modules, so that file
// patterns are relative to the root, and from the joined script's folder for it.
import js from "@eslint/js";
import globals from "globals";

export default [
  js.configs.recommended,
  {
    files: ["src/host/page/assets/**/*.js"],
    languageOptions: {
      ecmaVersion: "latest",
      sourceType: "module",
      globals: globals.browser,
    },
    // One concern a module, each short enough to read whole.
    rules: { "max-lines": ["error", { max: 300 }] },
  },
  {
    files: ["preview_script.js"],
    languageOptions: {
      ecmaVersion: "latest",
      sourceType: "script",
      globals: globals.browser,
    },
  },
];
