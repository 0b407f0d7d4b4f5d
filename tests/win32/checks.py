"""The checks of a test script: each printed as it is made, the failed ones kept for the end."""


class Checks:
    def __init__(self):
        self.failures = []

    def check(self, what, expected, got):
        passed = expected == got
        print(("ok   " if passed else "FAIL ") + what +
              ("" if passed else f": expected {expected!r}, got {got!r}"))
        if not passed:
            self.failures.append(what)

    def status(self):
        """Prints the outcome and gives the script's exit status."""
        print(f"{len(self.failures)} failed" if self.failures else "all passed")
        return 1 if self.failures else 0
