#pragma once
// Mainform: the main window, where every input of a calculation lives.

#include <QMainWindow>
#include <QPointer>
#include <string_view>

#include "engine/damage_results.h"
#include "ui/mainform_bindings.h"
#include "ui/mainform_layout.h"

namespace vantorel::ui {

class Damageform;

class Mainform : public QMainWindow {
    Q_OBJECT

public:
    explicit Mainform(QWidget* parent = nullptr);
    ~Mainform() override;

    // The load step, before the first showing: centres the window, fills the six lists,
    // chooses their first entries or none, selects the cartridge games and sets the notice.
    void Load();

private:
    void BuildMenu();
    void ConnectControls();
    void ApplyTabOrder();

    // A control of the client area by its objectName; the layout guarantees that it exists.
    template <typename Control>
    Control& Find(std::string_view name) const;

    void StepBox(const SpinnerBinding& spinner, int step);
    void RunMaxStat(const MaxStatControls& side);
    void ResetFrame(const FrameReset& reset);
    void ResetConditions();
    void CalculateDamage();
    void ShowResults();

    QWidget* client_;
    DamageResults results_;
    QPointer<Damageform> damageform_;  // at most one; it deletes itself when closed
};

}  // namespace vantorel::ui
