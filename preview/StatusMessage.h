#pragma once

// How long a note of the preview window stays in its status bar.
inline constexpr int kStatusMessageMs = 5000;
