#include "app/EstonianQtTexts.h"

#include <cstring>

namespace rivo {

namespace {

struct Text {
    const char* context;
    const char* source;
    const char* estonian;
};

// Qt 6's source texts, by the class that translates them.
constexpr Text texts[] = {
    // Buttons of message boxes and dialog button boxes.
    {"QPlatformTheme", "OK", "OK"},
    {"QPlatformTheme", "Save", "Salvesta"},
    {"QPlatformTheme", "Save All", "Salvesta kõik"},
    {"QPlatformTheme", "Open", "Ava"},
    {"QPlatformTheme", "&Yes", "&Jah"},
    {"QPlatformTheme", "Yes to &All", "Jah &kõigile"},
    {"QPlatformTheme", "&No", "&Ei"},
    {"QPlatformTheme", "N&o to All", "E&i kõigile"},
    {"QPlatformTheme", "Abort", "Katkesta"},
    {"QPlatformTheme", "Retry", "Proovi uuesti"},
    {"QPlatformTheme", "Ignore", "Eira"},
    {"QPlatformTheme", "Close", "Sulge"},
    {"QPlatformTheme", "Cancel", "Loobu"},
    {"QPlatformTheme", "Discard", "Ära salvesta"},
    {"QPlatformTheme", "Help", "Abi"},
    {"QPlatformTheme", "Apply", "Rakenda"},
    {"QPlatformTheme", "Reset", "Lähtesta"},
    {"QPlatformTheme", "Restore Defaults", "Taasta vaikeväärtused"},
    {"QMessageBox", "Show Details...", "Näita üksikasju..."},
    {"QMessageBox", "Hide Details...", "Peida üksikasjad..."},

    // File dialogs.
    {"QFileDialog", "Look in:", "Kaust:"},
    {"QFileDialog", "File &name:", "Faili &nimi:"},
    {"QFileDialog", "Files of type:", "Faili tüüp:"},
    {"QFileDialog", "&Open", "&Ava"},
    {"QFileDialog", "&Save", "&Salvesta"},
    {"QFileDialog", "&Choose", "&Vali"},
    {"QFileDialog", "Open", "Ava"},
    {"QFileDialog", "Save As", "Salvesta nagu"},
    {"QFileDialog", "Find Directory", "Vali kaust"},
    {"QFileDialog", "Directory:", "Kaust:"},
    {"QFileDialog", "All Files (*)", "Kõik failid (*)"},
    {"QFileDialog", "Files", "Failid"},
    {"QFileDialog", "Back", "Tagasi"},
    {"QFileDialog", "Go back", "Mine tagasi"},
    {"QFileDialog", "Forward", "Edasi"},
    {"QFileDialog", "Go forward", "Mine edasi"},
    {"QFileDialog", "Parent Directory", "Ülemine kaust"},
    {"QFileDialog", "Go to the parent directory", "Mine ülemisse kausta"},
    {"QFileDialog", "Create New Folder", "Loo uus kaust"},
    {"QFileDialog", "Create a New Folder", "Loo uus kaust"},
    {"QFileDialog", "List View", "Loend"},
    {"QFileDialog", "Change to list view mode", "Näita loendina"},
    {"QFileDialog", "Detail View", "Üksikasjad"},
    {"QFileDialog", "Change to detail view mode", "Näita üksikasjadega"},
    {"QFileDialog", "Sidebar", "Külgriba"},
    {"QFileDialog", "List of places and bookmarks", "Kohad ja järjehoidjad"},
    {"QFileDialog", "Recent Places", "Hiljutised kohad"},
    {"QFileDialog", "&Rename", "&Nimeta ümber"},
    {"QFileDialog", "&Delete", "&Kustuta"},
    {"QFileDialog", "Show &hidden files", "Näita &peidetud faile"},
    {"QFileDialog", "&New Folder", "&Uus kaust"},
    {"QFileDialog", "New Folder", "Uus kaust"},
    {"QFileDialog", "%1 already exists.\nDo you want to replace it?", "%1 on juba olemas.\nKas asendada see?"},
    {"QFileDialog", "%1\nFile not found.\nPlease verify the correct file name was given.",
     "%1\nFaili ei leitud.\nKontrollige, kas faili nimi on õige."},
    {"QFileDialog", "%1\nDirectory not found.\nPlease verify the correct directory name was given.",
     "%1\nKausta ei leitud.\nKontrollige, kas kausta nimi on õige."},
    {"QFileDialog", "Are you sure you want to delete '%1'?", "Kas kustutada '%1'?"},
    {"QFileDialog", "'%1' is write protected.\nDo you want to delete it anyway?",
     "'%1' on kirjutuskaitstud.\nKas kustutada see ikkagi?"},
    {"QFileDialog", "Could not delete directory.", "Kausta ei õnnestunud kustutada."},
    {"QFileSystemModel", "Name", "Nimi"},
    {"QFileSystemModel", "Size", "Suurus"},
    {"QFileSystemModel", "Type", "Tüüp"},
    {"QFileSystemModel", "Date Modified", "Muudetud"},
    {"QFileSystemModel", "Computer", "Arvuti"},
    {"QAbstractFileIconProvider", "Drive", "Ketas"},
    {"QAbstractFileIconProvider", "Folder", "Kaust"},
    {"QAbstractFileIconProvider", "File", "Fail"},

    // The edit fields' context menu.
    {"QLineEdit", "&Undo", "&Võta tagasi"},
    {"QLineEdit", "&Redo", "&Tee uuesti"},
    {"QLineEdit", "Cu&t", "Lõi&ka"},
    {"QLineEdit", "&Copy", "&Kopeeri"},
    {"QLineEdit", "&Paste", "Kl&eebi"},
    {"QLineEdit", "Delete", "Kustuta"},
    {"QLineEdit", "Select All", "Vali kõik"},

    // Print preview.
    {"QPrintPreviewDialog", "Print Preview", "Printimise eelvaade"},
    {"QPrintPreviewDialog", "Next page", "Järgmine leht"},
    {"QPrintPreviewDialog", "Previous page", "Eelmine leht"},
    {"QPrintPreviewDialog", "First page", "Esimene leht"},
    {"QPrintPreviewDialog", "Last page", "Viimane leht"},
    {"QPrintPreviewDialog", "Fit width", "Sobita laiusele"},
    {"QPrintPreviewDialog", "Fit page", "Sobita lehele"},
    {"QPrintPreviewDialog", "Zoom in", "Suurenda"},
    {"QPrintPreviewDialog", "Zoom out", "Vähenda"},
    {"QPrintPreviewDialog", "Portrait", "Püstpaigutus"},
    {"QPrintPreviewDialog", "Landscape", "Rõhtpaigutus"},
    {"QPrintPreviewDialog", "Show single page", "Näita ühte lehte"},
    {"QPrintPreviewDialog", "Show facing pages", "Näita kõrvuti lehti"},
    {"QPrintPreviewDialog", "Show overview of all pages", "Näita kõiki lehti"},
    {"QPrintPreviewDialog", "Print", "Prindi"},
    {"QPrintPreviewDialog", "Page setup", "Lehekülje seadistus"},
    {"QPrintPreviewDialog", "Page Setup", "Lehekülje seadistus"},

    // Print dialog.
    {"QPrintDialog", "Print", "Printimine"},
    {"QPrintDialog", "&Print", "&Prindi"},
    {"QPrintDialog", "&Options >>", "&Valikud >>"},
    {"QPrintDialog", "&Options <<", "&Valikud <<"},
    {"QPrintDialog", "Print to File (PDF)", "Prindi faili (PDF)"},
    {"QPrintDialog", "Local file", "Kohalik fail"},
    {"QPrintDialog", "Write PDF file", "Kirjuta PDF-fail"},
    {"QPrintDialog", "All Pages", "Kõik lehed"},
    {"QPrintDialog", "Odd Pages", "Paaritud lehed"},
    {"QPrintDialog", "Even Pages", "Paarislehed"},
    {"QPrintWidget", "Printer", "Printer"},
    {"QPrintWidget", "&Name:", "&Nimi:"},
    {"QPrintWidget", "P&roperties", "&Omadused"},
    {"QPrintWidget", "Location:", "Asukoht:"},
    {"QPrintWidget", "Preview", "Eelvaade"},
    {"QPrintWidget", "Type:", "Tüüp:"},
    {"QPrintWidget", "Output &file:", "Väljund&fail:"},
    {"QPrintSettingsOutput", "Copies", "Eksemplarid"},
    {"QPrintSettingsOutput", "Copies:", "Eksemplare:"},
    {"QPrintSettingsOutput", "Collate", "Järjesta"},
    {"QPrintSettingsOutput", "Reverse", "Vastupidi"},
    {"QPrintSettingsOutput", "Options", "Valikud"},
    {"QPrintSettingsOutput", "Color Mode", "Värvirežiim"},
    {"QPrintSettingsOutput", "Color", "Värviline"},
    {"QPrintSettingsOutput", "Grayscale", "Halltoonid"},
    {"QPrintSettingsOutput", "Double Sided Printing", "Kahepoolne printimine"},
    {"QPrintSettingsOutput", "Off", "Väljas"},
    {"QPrintSettingsOutput", "Long side binding", "Köide pikal küljel"},
    {"QPrintSettingsOutput", "Short side binding", "Köide lühikesel küljel"},
    {"QPrintSettingsOutput", "Print range", "Prinditavad lehed"},
    {"QPrintSettingsOutput", "Print all", "Kõik"},
    {"QPrintSettingsOutput", "Pages from", "Lehed alates"},
    {"QPrintSettingsOutput", "to", "kuni"},
    {"QPrintSettingsOutput", "Pages", "Lehed"},
    {"QPrintSettingsOutput", "Current Page", "Praegune leht"},
    {"QPrintSettingsOutput", "Selection", "Valik"},
    {"QPrintSettingsOutput", "Page Set:", "Lehed:"},
    {"QPrintSettingsOutput", "Output Settings", "Väljundi seaded"},
    {"QPrintSettingsOutput",
     "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: "
     "3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
     "Lehed või vahemikud komadega eraldatult, vahemik kahe arvuna sidekriipsuga. Näiteks 3,5-7,9 prindib lehed 3, 5, "
     "6, 7 ja 9."},

    // Page set-up.
    {"QPageSetupWidget", "Paper", "Paber"},
    {"QPageSetupWidget", "Page size:", "Paberi suurus:"},
    {"QPageSetupWidget", "Width:", "Laius:"},
    {"QPageSetupWidget", "Height:", "Kõrgus:"},
    {"QPageSetupWidget", "Paper source:", "Paberi allikas:"},
    {"QPageSetupWidget", "Orientation", "Paigutus"},
    {"QPageSetupWidget", "Portrait", "Püstpaigutus"},
    {"QPageSetupWidget", "Landscape", "Rõhtpaigutus"},
    {"QPageSetupWidget", "Reverse landscape", "Pööratud rõhtpaigutus"},
    {"QPageSetupWidget", "Reverse portrait", "Pööratud püstpaigutus"},
    {"QPageSetupWidget", "Margins", "Veerised"},
    {"QPageSetupWidget", "top margin", "ülaveeris"},
    {"QPageSetupWidget", "left margin", "vasak veeris"},
    {"QPageSetupWidget", "right margin", "parem veeris"},
    {"QPageSetupWidget", "bottom margin", "alaveeris"},
    {"QPageSetupWidget", "Page Layout", "Lehe paigutus"},
    {"QPageSetupWidget", "Page order:", "Lehtede järjekord:"},
    {"QPageSetupWidget", "Pages per sheet:", "Lehti paberil:"},
    {"QPageSetupWidget", "Custom", "Kohandatud"},
    {"QPageSetupWidget", "Millimeters (mm)", "Millimeetrid (mm)"},
    {"QPageSetupWidget", "Inches (in)", "Tollid (in)"},
    {"QPageSetupWidget", "Points (pt)", "Punktid (pt)"},
};

}  // namespace

QString EstonianQtTexts::translate(const char* context, const char* sourceText, const char*, int) const
{
    if (!context || !sourceText)
        return {};
    for (const Text& t : texts)
        if (std::strcmp(t.context, context) == 0 && std::strcmp(t.source, sourceText) == 0)
            return QString::fromUtf8(t.estonian);
    return {};
}

}  // namespace rivo
