#pragma once
// Damageform: the results of the latest completed calculation.

#include <QDialog>
#include <array>

#include "engine/damage_results.h"
#include "ui/damageform_layout.h"

class QLabel;

namespace vantorel::ui {

class Damageform : public QDialog {
    Q_OBJECT

public:
    // A window of its own above `owner`, without modality; it deletes itself when closed.
    explicit Damageform(QWidget* owner);

    // Caption, move names and the 24 cells from `results`; then the window is centred.
    void Fill(const DamageResults& results);

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void ApplyOuterSize();

    std::array<QLabel*, kDamageLabelCount> labels_{};  // by index
};

}  // namespace vantorel::ui
