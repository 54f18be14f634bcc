// The push message's JSON Schema (`tarnwell-widget schema push`) against `tarnwell-widget push
// check`, message by message: Ajv (draft 2020-12) and the checker must agree on every message of the
// corpus. The corpus: the messages `push build` makes of each example state for each event, and
// mutations of them (each member removed, made each other JSON type, set to telling numbers and
// texts, alert texts in both forms, unknown keys), all within the size limit, which no schema says.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readdirSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { test } from 'node:test';

const widget = process.env.TARNWELL_WIDGET;
const sourceDir = process.env.TARNWELL_SOURCE_DIR;
const require = createRequire(join(process.env.CONTRACTS_MODULES, 'node_modules', 'index.js'));
const Ajv2020 = require('ajv/dist/2020').default;

const sizeLimit = 4096;

function built(state, extra) {
  const args = ['push', 'build', '--state', join(sourceDir, 'examples/states', state), '--now', '760001250', ...extra];
  return JSON.parse(execFileSync(widget, args).toString('utf8'));
}

function builtMessages() {
  const messages = [];
  for (const state of readdirSync(join(sourceDir, 'examples/states')).filter((name) => name.endsWith('.json')).sort()) {
    messages.push({ origin: `${state} update`, message: built(state, ['--stale-date', '760001850', '--alert-title', 'Rest is over']) });
    messages.push({ origin: `${state} end`, message: built(state, ['--event', 'end', '--dismissal-date', '760004850']) });
    messages.push({ origin: `${state} start`, message: built(state, ['--event', 'start']) });
  }
  return messages;
}

// Every member and element of the message, by its path.
function* places(value, path = []) {
  if (Array.isArray(value)) {
    for (let index = 0; index < value.length; index++) {
      yield [...path, index];
      yield* places(value[index], [...path, index]);
    }
  } else if (value !== null && typeof value === 'object') {
    for (const key of Object.keys(value)) {
      yield [...path, key];
      yield* places(value[key], [...path, key]);
    }
  }
}

function changed(message, path, change) {
  const copy = structuredClone(message);
  let parent = copy;
  for (const step of path.slice(0, -1)) parent = parent[step];
  change(parent, path.at(-1));
  return copy;
}

const otherValues = [
  null, 'text', 'update', 'end', 'start', 'NativeWorkoutActivityAttributes', '', 7, -1, 0.5, 2.0, 1e2, 1738308450,
  true, {}, [], ['a'], [1], { 'loc-key': 'k' }, { 'loc-key': 'k', 'loc-args': ['a', 'b'] },
  { 'loc-key': 1 }, { 'loc-args': [] }, { 'loc-key': 'k', 'loc-args': [null] },
];

function mutations({ origin, message }) {
  const documents = [];
  // The members of the content state are the state schema's differential test's to vary; here
  // only the message's own members and the state as a whole.
  const own = [...places(message)].filter((path) => !(path[1] === 'content-state' && path.length > 2) && !(path[1] === 'attributes' && path.length > 2));
  for (const path of own) {
    const name = path.join('.');
    documents.push({ origin: `${origin}: ${name} removed`, message: changed(message, path, (parent, key) => { if (Array.isArray(parent)) parent.splice(key, 1); else delete parent[key]; }) });
    for (const value of otherValues) {
      documents.push({ origin: `${origin}: ${name} = ${JSON.stringify(value)}`, message: changed(message, path, (parent, key) => { parent[key] = value; }) });
    }
  }
  for (const key of ['alert', 'title', 'body', 'sound', 'attributes-type', 'attributes', 'stale-date', 'dismissal-date', 'x-other']) {
    for (const value of [null, 'Rest is over', { title: { 'loc-key': 'k', 'loc-args': ['1'] }, body: 'b', sound: 'default' }, { title: 3 }, 5]) {
      documents.push({ origin: `${origin}: aps.${key} = ${JSON.stringify(value)}`, message: changed(message, ['aps', key], (parent, k) => { parent[k] = value; }) });
    }
  }
  documents.push({ origin: `${origin}: a key outside aps`, message: { ...message, 'server-id': [1, { a: null }] } });
  return documents;
}

test('Ajv and push check agree on every message within the size limit', () => {
  const ajv = new Ajv2020({ strict: true, allowUnionTypes: true, validateFormats: false, allErrors: false });
  const validate = ajv.compile(JSON.parse(execFileSync(widget, ['schema', 'push']).toString('utf8')));

  const seen = new Set();
  const corpus = [];
  for (const document of builtMessages().flatMap((built) => [built, ...mutations(built)])) {
    const text = JSON.stringify(document.message);
    if (seen.has(text) || Buffer.byteLength(text) > sizeLimit) continue;
    seen.add(text);
    corpus.push({ ...document, text });
  }
  assert.ok(corpus.length > 1000, `a corpus of ${corpus.length} messages`);

  let answers = '';
  try {
    answers = execFileSync(widget, ['push', 'check', '--jsonl', '-'], { input: corpus.map((d) => d.text).join('\n'), maxBuffer: 1 << 26 }).toString('utf8');
  } catch (failed) {
    answers = failed.stdout.toString('utf8');
  }
  const verdicts = new Map(answers.trim().split('\n').map((line) => {
    const at = line.indexOf(': ');
    return [Number(line.slice(0, at)), line.slice(at + 2)];
  }));
  const disagreements = [];
  let refused = 0;
  corpus.forEach((document, index) => {
    const checked = verdicts.get(index + 1);
    const valid = validate(JSON.parse(document.text));
    if (checked !== 'ok') refused++;
    if ((checked === 'ok') !== valid) {
      disagreements.push(`${document.origin}: push check: ${checked}; Ajv: ${valid ? 'valid' : ajv.errorsText(validate.errors)}`);
    }
  });
  assert.ok(refused > 100 && refused < corpus.length - 100, `${refused} of ${corpus.length} refused`);
  assert.deepEqual(disagreements.slice(0, 20), [], `${disagreements.length} disagreements`);
});
