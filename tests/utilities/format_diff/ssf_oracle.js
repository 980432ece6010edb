// Reads one JSON array [format, value] per line on standard input and writes
// one JSON line per case: {"text": ...} with the spreadsheet formatter's
// result, or {"error": ...} when it refuses the case. The format tests start
// it once for all their cases.
'use strict';

const readline = require('readline');
let SSF;
try {
  SSF = require('ssf');
} catch (e) {
  process.stdout.write(JSON.stringify({ error: 'ssf not installed: ' + e.message }) + '\n');
  process.exit(3);
}

const lines = readline.createInterface({ input: process.stdin, crlfDelay: Infinity });
const out = [];
lines.on('line', (line) => {
  if (line.length === 0) return;
  let answer;
  try {
    const [format, value] = JSON.parse(line);
    answer = { text: SSF.format(format, value) };
  } catch (e) {
    answer = { error: String(e && e.message ? e.message : e) };
  }
  out.push(JSON.stringify(answer));
});
lines.on('close', () => {
  process.stdout.write(out.length ? out.join('\n') + '\n' : '');
});
