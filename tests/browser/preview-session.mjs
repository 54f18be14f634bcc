// What the browser tests share: a preview started as a user starts it, and a page of it opened
// with its errors kept.
import { spawn } from "node:child_process";

// `tarnwell-widget ARGS`, once it has printed the address it serves: { preview, address, printed }.
export function startPreview(host, args) {
  const preview = spawn(host, args, { stdio: ["ignore", "pipe", "inherit"] });
  return new Promise((resolve, reject) => {
    let printed = "";
    const timer = setTimeout(() => reject(new Error(`the preview printed no address: ${printed}`)), 20000);
    preview.stdout.on("data", (chunk) => {
      printed += chunk;
      const found = printed.match(/http:\/\/127\.0\.0\.1:\d+\//);
      if (found) {
        clearTimeout(timer);
        resolve({ preview, address: found[0], printed });
      }
    });
    preview.on("exit", () => reject(new Error(`the preview ended: ${printed}`)));
  });
}

// A page of `url` in a window `width` pixels wide, once its fonts have loaded; `page.errors` holds
// the script errors it meets.
export async function openPage(browser, url, width) {
  const page = await browser.newPage({ viewport: { width, height: 900 }, acceptDownloads: true });
  const errors = [];
  page.on("pageerror", (error) => errors.push(String(error)));
  await page.goto(url, { waitUntil: "load" });
  await page.evaluate(() => document.fonts.ready);
  page.errors = errors;
  return page;
}

// Debian's Chromium, headless, as the browser tests drive it.
export const launchChromium = (chromium) => chromium.launch({
  executablePath: "/usr/bin/chromium",
  args: ["--no-sandbox", "--disable-gpu", "--no-first-run", "--disable-background-networking"],
});
