#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "profiles/ProfileLibrary.h"
#include "project/ProjectRecord.h"
#include "report/SectionSearch.h"

namespace rivo {

// The list of the lightest sections that pass every check under every load
// combination: rolled profiles of the types ticked, or welded girders of a
// space of plate sizes. The search runs beside the window, which stays
// responsive; after 0.3 s a progress bar shows how far it has gone, and
// "Katkesta" stops it, keeping what it found. OK hands the chosen entry to
// the dialog that opened this one.
class SectionSearchDialog : public QDialog {
    Q_OBJECT
public:
    // Rolled profiles of the library in `libraryFolder`: a box for each of
    // its types, the one at `currentType` ticked; the search starts at once.
    // On failure to read the library, `message` says why and the dialog is
    // not to be shown.
    SectionSearchDialog(const ProjectRecord& project, const std::string& libraryFolder, int currentType,
                        StiffenerOrigin origin, QWidget* parent = nullptr);
    // Welded girders of `girderType` (6 or 61) for `project` as its dialog
    // holds it: its own depth, the default widths and thicknesses; the search
    // starts at once.
    SectionSearchDialog(const ProjectRecord& project, int girderType, StiffenerOrigin origin,
                        QWidget* parent = nullptr);
    ~SectionSearchDialog() override;

    // Why the library could not be read, or empty.
    const QString& failure() const
    {
        return failure_;
    }

    // (Re)starts the search with the boxes or fields as they stand; false,
    // having said why, when a field refuses.
    bool start();
    // Whether a search is under way (until its entries are listed).
    bool searching() const
    {
        return running_;
    }
    // "Katkesta": stops the search; the entries found so far are listed.
    void stop();

    // What the last search listed, in its order.
    const DesignResult& result() const
    {
        return result_;
    }
    // The entry of the selected row.
    std::optional<DesignEntry> chosen() const;

    QTableWidget* table() const
    {
        return table_;
    }
    QProgressBar* progress() const
    {
        return progress_;
    }
    QPushButton* stopButton() const
    {
        return stop_;
    }
    QLabel* status() const
    {
        return status_;
    }
    // The library's types, each with its box.
    QListWidget* typeList() const
    {
        return types_;
    }
    // The welded space's fields.
    QRadioButton* ownDepth() const
    {
        return ownDepth_;
    }
    QLineEdit* field(int i) const
    {
        return fields_[static_cast<std::size_t>(i)];
    }
    enum Field { hMin, hMax, hStep, bMin, bMax, thicknesses, fieldCount };
    QCheckBox* freeFlanges() const
    {
        return freeFlanges_;
    }

    // The column headings of the list.
    static QStringList columnNames();

public slots:
    void accept() override;
    void reject() override;

signals:
    // A search ended, done or stopped, and its entries are listed.
    void searchEnded();

private:
    void build(QWidget* choices);
    void list(DesignResult result, unsigned generation);
    void tick();
    void join();
    bool girderSpace(GirderSpace& space);

    ProjectRecord project_;
    std::string libraryFolder_;
    StiffenerOrigin origin_;
    int girderType_ = 0;  // 0: rolled profiles
    std::vector<std::string> typeNames_;
    QString failure_;

    QListWidget* types_ = nullptr;
    QRadioButton* ownDepth_ = nullptr;
    QRadioButton* depthRange_ = nullptr;
    std::array<QLineEdit*, fieldCount> fields_{};
    QCheckBox* freeFlanges_ = nullptr;
    QTableWidget* table_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPushButton* stop_ = nullptr;
    QPushButton* ok_ = nullptr;
    QLabel* status_ = nullptr;

    std::thread worker_;
    std::shared_ptr<SearchControl> control_;
    unsigned generation_ = 0;
    bool running_ = false;
    QElapsedTimer clock_;
    QTimer ticker_;
    DesignResult result_;
};

}  // namespace rivo
