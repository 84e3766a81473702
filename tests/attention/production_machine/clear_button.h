#pragma once

#include <QObject>

namespace Tests::Attention::ProductionMachine {

// A button over the entry end of one line, which the scene places and presses.
class ClearButton final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ClearButton)
    Q_PROPERTY(double width READ width CONSTANT)
    Q_PROPERTY(double height READ height CONSTANT)
    Q_PROPERTY(double x READ x CONSTANT)
    Q_PROPERTY(double y READ y CONSTANT)
    Q_PROPERTY(uint row READ row CONSTANT)

public:
    ClearButton(double x, unsigned int row, QObject *parent);
    ~ClearButton() override = default;

    double width() const;
    double height() const;
    double x() const;
    double y() const;
    unsigned int row() const;

signals:
    void clicked();

private:
    const double m_x;
    const unsigned int m_row;
};

} // namespace Tests::Attention::ProductionMachine
