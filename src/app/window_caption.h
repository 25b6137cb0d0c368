// The main window's caption, which its title shows alone or after the design file's name.
#pragma once

namespace ruvo::app {

inline constexpr const char* kWindowCaption = "Ruvo排管引擎";

}  // namespace ruvo::app
