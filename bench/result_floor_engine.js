// A second floor page's stand-in for the engine, shown without a target: the same calls as
// web/engine.js in plain JavaScript that give the result alone (read a number, multiply, write
// it), with no reading line, no nearest fractions and no button texts to write.
import { announcementOf } from './floor_announcement.js';

export async function loadEngine() {
  const mm = (entry) => {
    const value = Number.parseFloat(entry.replace(',', '.'));
    return Number.isFinite(value) ? String(Math.round(value * 25.4 * 1e6) / 1e6) : '';
  };
  const inches = (entry) => {
    const value = Number.parseFloat(entry.replace(',', '.'));
    return Number.isFinite(value) ? String(Math.round((value / 25.4) * 1e6) / 1e6) : '';
  };
  // Each entry's latest result, for the announcement.
  const latest = { inch: '', mm: '' };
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
    announcement: announcementOf(latest),
    announcementPauseMs: 200,
  };
}
