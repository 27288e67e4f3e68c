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

// The firm's own block in the header, from the program's settings: its name,
// one address line and a logo (the image file's encoded bytes, PNG). Empty:
// the program's own teal block.
struct FirmBlock {
    std::string name;
    std::string address;
    std::string logo;
    bool empty() const
    {
        return name.empty() && address.empty() && logo.empty();
    }
    bool operator==(const FirmBlock&) const = default;
};

// The footer's date, "14.12.2026": the day the report was computed. Empty
// when the clock cannot be read.
using DateSource = std::function<std::string()>;

std::string dateText(std::time_t t);
std::string currentDateText();

// Page index n from 0; everything is placed relative to the page top n × pageHeight.
void drawPageHeader(DrawingSurface& s, int n, int pageHeight, const FrameTexts& texts, const FirmBlock& firm = {});
void drawPageFooter(DrawingSurface& s, int n, int pageHeight, const FrameTexts& texts, const DateSource& date);

}  // namespace rivo
