#pragma once

#include "report/PageFrame.h"

namespace rivo {

// The firm's block of the report's header, kept in the program's settings
// ("Firm/name", "Firm/address", "Firm/logo": the logo's PNG bytes, so that it
// outlives the file it came from): the window's pages and exports and the
// command line's exports show the same.
FirmBlock loadFirm();
// Writes `firm`; an empty field takes its key away.
void saveFirm(const FirmBlock& firm);

// The firm as this run last loaded or saved it: the window draws every page
// with it, and the settings are read once.
const FirmBlock& currentFirm();

}  // namespace rivo
