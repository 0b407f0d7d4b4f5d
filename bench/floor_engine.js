// The floor page's stand-in for the engine: the same calls as web/engine.js in plain JavaScript,
// with the least work a converter does (read a number, multiply, write it), and no module to
// fetch or compile.
export async function loadEngine() {
  const mm = (entry) => {
    const value = Number.parseFloat(entry.replace(',', '.'));
    return Number.isFinite(value) ? String(Math.round(value * 25.4 * 1e6) / 1e6) : '';
  };
  const inches = (entry) => {
    const value = Number.parseFloat(entry.replace(',', '.'));
    return Number.isFinite(value) ? String(Math.round((value / 25.4) * 1e6) / 1e6) : '';
  };
  return {
    readInch(entry) {
      const result = mm(entry);
      return { rejected: false, result, spoken: result, copied: result };
    },
    readMm(entry) {
      const result = inches(entry);
      return { result, hint: '', spoken: result, copied: result, sixtyFourth: '',
               sixtyFourthMenu: '' };
    },
    texts() {
      return { ErrorTitle: '', ErrorPrompt: '', InchUnit: '' };
    },
    announcementPauseMs: 200,
  };
}
