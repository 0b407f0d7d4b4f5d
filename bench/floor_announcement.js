// The floor pages' announcement: the latest result of either entry waits for the pause, as
// words/'s rule has it, with no sentence made of it. `latest` holds each entry's latest result.
export function announcementOf(latest) {
  let waiting = '';
  return {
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
  };
}
