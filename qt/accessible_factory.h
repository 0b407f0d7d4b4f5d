#pragma once

// Gives screen readers the window as a frame with its title, the result boxes as read-only text
// controlled by their entries, and the announcer as a notification. Called before the
// application is made, so that these come before Qt's own interfaces for the same widgets.
void InstallAccessibleInterfaces();
