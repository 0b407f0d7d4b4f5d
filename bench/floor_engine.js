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
  // The announcement waiting: the latest result of either entry.
  const latest = { inch: '', mm: '' };
  let waiting = '';
  return {
    readInch(entry) {
      const result = mm(entry);
      latest.inch = result;
      return { rejected: false, result, spoken: result, copied: result, copiedSpoken: result,
               hint: '', description: '', readValue: '', readValueMenu: '', readValueSpoken: '' };
    },
    readMm(entry) {
      const result = inches(entry);
      latest.mm = result;
      return { result, hint: '', spoken: result, copied: result, copiedSpoken: result,
               sixtyFourth: '', sixtyFourthMenu: '', feetAndInches: '', feetAndInchesMenu: '',
               description: '', sixtyFourthSpoken: '', feetAndInchesSpoken: '', readValue: '',
               readValueMenu: '', readValueSpoken: '' };
    },
    announcement: {
      change(entry) {
        waiting = latest[entry];
        return waiting !== '';
      },
      cancel() {
        waiting = '';
      },
      take() {
        const text = waiting;
        waiting = '';
        return text;
      },
      copied(entry) {
        waiting = '';
        return latest[entry];
      },
    },
    announcementPauseMs: 200,
  };
}
