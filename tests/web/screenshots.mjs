// SPDX-License-Identifier: MIT
// The README's pictures of the web page, docs/web-desktop.png and docs/web-phone.png: the
// built page in headless Chromium after the same run as the desktop pictures, "Max Stat" for
// Mewtwo at level 100 against Chansey at level 100, "Psychic" and "Ice Beam".
//   node tests/web/screenshots.mjs   (scripts/web-screenshots.sh builds the page first)
import { fileURLToPath } from 'node:url';
import { enterMewtwoAgainstChansey, launchBrowser, openPage, serveSite } from './browser.mjs';

const docs = fileURLToPath(new URL('../../docs/', import.meta.url));
const site = await serveSite();
const chromium = await launchBrowser();
try {
  for (const [name, viewport] of [
    ['web-desktop.png', { width: 1100, height: 900 }],
    ['web-phone.png', { width: 390, height: 844, isMobile: true, hasTouch: true }],
  ]) {
    const page = await openPage(chromium.browser, site.url, viewport);
    await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'light' }]);
    await enterMewtwoAgainstChansey(page);
    await page.click('#Command5');
    await page.waitForSelector('#Damageform:not([hidden])');
    await page.evaluate(() => document.activeElement.blur());
    // The whole page in one viewport: a full-page capture leaves scrolled boxes blank.
    const height = await page.evaluate(() => document.documentElement.scrollHeight);
    await page.setViewport({ ...viewport, height });
    await page.screenshot({ path: docs + name });
    console.log(`wrote docs/${name}`);
    await page.close();
  }
} finally {
  await chromium.close();
  await site.close();
}
