// The floor page's stand-in for the engine: the same calls as web/engine.js in plain JavaScript,
// with the least work a converter does for what the page must show at each key: read a number,
// multiply, write it; how a number that is not plain was read, with the button that copies it;
// and under a millimetre result its nearest 1/16, 1/32 and 1/64 inch, in feet and inches from a
// foot, with the buttons that copy them. No module to fetch or compile.
import { announcementOf } from './floor_announcement.js';

export async function loadEngine() {
  const number = (entry) => Number.parseFloat(entry.replace(',', '.'));
  // A number as the floor writes it: at most six decimals.
  const written = (value) => String(Math.round(value * 1e6) / 1e6);
  // Where an entry is more than its digits, the page says how it was read.
  const plain = (entry) => /^-?[0-9]*[.,]?[0-9]*$/.test(entry);
  const readLine = (entry, value, unit) => (plain(entry) || !Number.isFinite(value)
    ? { hint: '', readValue: '', readValueMenu: '' }
    : { hint: `Lu : ${written(value)}\u00a0${unit}`, readValue: written(value),
        readValueMenu: `Copier la valeur lue\u00a0: ${written(value)}` });
  const gcd = (a, b) => (b === 0 ? a : gcd(b, a % b));
  const fraction = (count, per) => {
    const whole = Math.trunc(count / per);
    const part = Math.abs(count % per);
    const common = gcd(part, per);
    return part === 0 ? String(whole)
      : `${whole === 0 ? '' : `${whole} `}${part / common}/${per / common}`;
  };
  const nearest = (inches) => [16, 32, 64].map((per) => {
    const count = Math.round(inches * per);
    const off = (count / per - inches) * 25.4;
    return { count, per, text: fraction(count, per),
             line: `≈ ${fraction(count, per)}\u00a0po au 1/${per} près, ` +
                   `${Math.abs(off).toFixed(3)}\u00a0mm de ${off < 0 ? 'moins' : 'plus'}` };
  });

  // Each entry's latest result, for the announcement.
  const latest = { inch: '', mm: '' };
  return {
    readInch(entry) {
      const value = number(entry);
      const result = Number.isFinite(value) ? written(value * 25.4) : '';
      latest.inch = result;
      return { rejected: false, result, spoken: result, copied: result, copiedSpoken: result,
               description: '', readValueSpoken: '', ...readLine(entry, value, 'po') };
    },
    readMm(entry) {
      const value = number(entry);
      const inches = value / 25.4;
      const result = Number.isFinite(value) ? written(inches) : '';
      latest.mm = result;
      const read = readLine(entry, value, 'mm');
      const column = { result, spoken: result, copied: result, copiedSpoken: result,
                       sixtyFourth: '', sixtyFourthMenu: 'Copier la fraction au 1/64 la plus proche',
                       feetAndInches: '', feetAndInchesMenu: 'Copier en pieds et pouces',
                       description: '', sixtyFourthSpoken: '', feetAndInchesSpoken: '',
                       ...read };
      if (result !== '' && Math.round(inches * 64) !== inches * 64) {
        const fractions = nearest(inches);
        const lines = fractions.map((f) => f.line);
        const sixtyFourth = fractions[2];
        column.sixtyFourth = sixtyFourth.text;
        column.sixtyFourthMenu += `\u00a0: ${sixtyFourth.text}`;
        if (Math.abs(inches) >= 12) {
          const feet = Math.trunc(sixtyFourth.count / 768);
          const rest = fraction(sixtyFourth.count - feet * 768, 64);
          column.feetAndInches = `${feet}' ${rest}"`;
          column.feetAndInchesMenu += `\u00a0: ${column.feetAndInches}`;
          lines.unshift(`= ${feet}' ${written(inches - feet * 12)}"`);
        }
        column.hint = [read.hint, ...lines].filter((line) => line !== '').join('\n');
      }
      return column;
    },
    announcement: announcementOf(latest),
    announcementPauseMs: 200,
  };
}
