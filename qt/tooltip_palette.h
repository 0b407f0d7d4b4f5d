#pragma once

/// Gives tooltips the application palette's scheme: where the window's colours are light on
/// dark but the tooltips' dark on light (the light yellow that Qt keeps under some platform
/// themes in a dark scheme), tooltips take the colours of the boxes. Otherwise they stay as the
/// platform gives them.
void MatchToolTipsToPalette();
