#pragma once

#include <ctime>
#include <functional>
#include <string>

#include "drawings/DrawingSurface.h"

namespace rivo {

// The texts every page shows, straight from the project.
struct FrameTexts {
    std::string jobName;
    std::string client;
    std::string calculatedBy;
    std::string programOwner;
};

// Date and time for the footer in the fixed 24-character form
// "Sat Dec 12 16:11:32 2026"; empty when the clock cannot be read.
using DateSource = std::function<std::string()>;

std::string ctimeText(std::time_t t);
std::string currentDateText();

// Page index n from 0; everything is placed relative to the page top n × pageHeight.
void drawPageHeader(DrawingSurface& s, int n, int pageHeight, const FrameTexts& texts);
void drawPageFooter(DrawingSurface& s, int n, int pageHeight, const FrameTexts& texts, const DateSource& date);

}  // namespace rivo
