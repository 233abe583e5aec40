// The exported HTML report in a real browser: its look, its one script (the
// theme button) and that hostile take data stays text.
//
// Needs the command-line exporter: MORAVEL_EXPORT_BIN, else build/src/moravel-export.
// Run: node --test tests/browser/
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

const repo = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..');
const exporter = process.env.MORAVEL_EXPORT_BIN || join(repo, 'build', 'src', 'moravel-export');
const fixture = join(repo, 'tests', 'data', 'hostile_report.json');
const hostileTakes = JSON.parse(readFileSync(fixture, 'utf8')).takes;
const production = hostileTakes[0].title;

const DARK_BG = 'rgb(15, 15, 26)';
const SYSTEM_LIGHT_BG = 'rgb(240, 240, 248)';
const TOGGLED_LIGHT_BG = 'rgb(245, 244, 250)';

let workDir;
let reportUrl;
let browser;

function exportHtml(output) {
  execFileSync(exporter, ['--format', 'html', '--lang', 'en', '--production', production, '--output', output, fixture], {
    env: { ...process.env, SOURCE_DATE_EPOCH: '1741183620' },
    stdio: ['ignore', 'ignore', 'pipe'],
  });
}

// A page that records every dialog (an alert would mean injected script ran).
async function openReport(colorScheme) {
  const context = await browser.newContext({ colorScheme, javaScriptEnabled: true });
  const page = await context.newPage();
  const dialogs = [];
  page.on('dialog', (dialog) => {
    dialogs.push(dialog.message());
    dialog.dismiss().catch(() => {});
  });
  await page.goto(reportUrl, { waitUntil: 'load' });
  return { page, dialogs, close: () => context.close() };
}

const bodyBackground = (page) => page.evaluate(() => getComputedStyle(document.body).backgroundColor);

before(async () => {
  assert.ok(existsSync(exporter), `moravel-export not found at ${exporter} (set MORAVEL_EXPORT_BIN)`);
  workDir = mkdtempSync(join(tmpdir(), 'moravel-report-'));
  const report = join(workDir, 'report.html');
  exportHtml(report);
  reportUrl = pathToFileURL(report).href;
  browser = await chromium.launch({
    executablePath: process.env.CHROMIUM_PATH || '/usr/bin/chromium',
    headless: true,
    args: [
      '--headless',
      '--no-sandbox',
      '--disable-gpu',
      '--disable-quic',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
    ],
  });
});

after(async () => {
  await browser?.close();
  if (workDir) rmSync(workDir, { recursive: true, force: true });
});

describe('HTML report in Chromium', () => {
  test('follows the system scheme and the theme button toggles the light look', async () => {
    const light = await openReport('light');
    assert.equal(await bodyBackground(light.page), SYSTEM_LIGHT_BG);
    await light.close();

    const { page, close } = await openReport('dark');
    const button = page.locator('.theme-toggle');
    const bodyHasLight = () => page.evaluate(() => document.body.classList.contains('light'));

    assert.equal(await bodyBackground(page), DARK_BG);
    assert.equal(await button.textContent(), '\u2600 Light');
    assert.equal(await button.isVisible(), true);

    await button.click();
    assert.equal(await bodyHasLight(), true);
    assert.equal(await button.textContent(), '\u263E Dark');
    assert.equal(await bodyBackground(page), TOGGLED_LIGHT_BG);

    await button.click();
    assert.equal(await bodyHasLight(), false);
    assert.equal(await button.textContent(), '\u2600 Light');
    assert.equal(await bodyBackground(page), DARK_BG);
    await close();
  });

  test('markup in notes and in the production title runs nothing and shows as text', async () => {
    const { page, dialogs, close } = await openReport('dark');
    // The only script of the page is the button's inline handler.
    const state = await page.evaluate(() => ({
      pwned: typeof window.__pwned,
      injected: document.querySelectorAll('script, img').length,
      title: document.title,
      heading: document.querySelector('.header h1').textContent,
      notes: [...document.querySelectorAll('td.notes')].map((cell) => cell.textContent),
    }));
    assert.equal(state.pwned, 'undefined');
    assert.deepEqual(dialogs, []);
    assert.equal(state.injected, 0);
    assert.equal(state.title, `Moravel \u2014 ${production}`);
    assert.equal(state.heading, `Moravel \u2014 ${production}`);
    assert.deepEqual(state.notes, [hostileTakes[0].notes, hostileTakes[1].notes, '\u2014']);

    // The theme button still works next to the hostile text.
    await page.locator('.theme-toggle').click();
    assert.equal(await page.evaluate(() => typeof window.__pwned), 'undefined');
    await close();
  });
});
