// SPDX-License-Identifier: MIT
#pragma once
// Mainform: the main window, where every input of a calculation lives.

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <string>
#include <string_view>

#include "vantorel/ui/mainform_commands.h"
#include "vantorel/ui/mainform_layout.h"
#include "vantorel/form.h"

class QAbstractButton;
class QAction;
class QMenu;

namespace vantorel::ui {

class Damageform;
class DetailsForm;
class SweepForm;
class AttackerSweepForm;
class MatchupForm;

class Mainform : public QMainWindow {
    Q_OBJECT

public:
    explicit Mainform(QWidget* parent = nullptr);
    ~Mainform() override;

    // The load step, before the first showing: centres the window, fills the six lists,
    // chooses their first entries or none, selects the cartridge games and sets the notice.
    void Load();

    // "Setup": the window's whole state from a setup file, or into one. Opening a file that
    // doesn't read shows a message naming the file, the line and the problem, and changes
    // nothing; either answers whether it succeeded.
    bool OpenSetupFile(const QString& path);
    bool SaveSetupFile(const QString& path);

private:
    void BuildMenu();
    void BuildViewMenu();
    void BuildSetupMenu();
    void BuildTurnsMenu();
    void AskOpenSetup();
    void AskSaveSetup();
    void BindFields();
    void ConnectControls();
    void ApplyTabOrder();

    // A control of the client area by its objectName; the layout guarantees that it exists,
    // and a missing one stops the program at once rather than later.
    template <typename Control>
    Control& Find(std::string_view name) const;
    template <typename Control>
    Control& FieldControl(Field field) const;

    // Every command reads the controls as they are at that moment and writes back what the
    // form changed.
    void CopyIntoForm();
    void WriteBack(const FieldSet& written);
    void Run(Command command);
    void StepBox(Field box, StepDirection direction);
    void CalculateDamage();
    void ShowResults();
    void OpenSweep();
    // "Against Every Attacker…", "Team Against Team…" (mainform_tables.cpp).
    void BuildTablesMenu(QMenu& sets);
    void OpenAttackerSweep();
    void OpenMatchup();
    void OpenPairing(const Set& attacker, const Set& defender, const std::string& move);
    void OpenSetDialog(Side side);
    void OpenDetails();

    QWidget* client_;
    Form form_;
    std::array<QWidget*, kFieldCount> controls_{};  // by Field
    QAbstractButton* stadium_ = nullptr;            // the game option's second button
    QPointer<Damageform> damageform_;               // at most one; it deletes itself when closed
    QPointer<SweepForm> sweepform_;                 // the same
    QPointer<AttackerSweepForm> attackerSweepForm_;  // the same
    QPointer<MatchupForm> matchupForm_;              // the same
    QPointer<DetailsForm> detailsForm_;             // the same, while no results window is open
    QAction* details_ = nullptr;                    // "Details…", once a run has completed
    // Per side, the set last applied as the dialog shows it again, and what applying it noted.
    std::array<SideSetText, 2> appliedSets_{};
    QString setupFolder_;                           // where the last setup file was
};

}  // namespace vantorel::ui
