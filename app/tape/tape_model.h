#pragma once

#include <QAbstractListModel>

namespace calc::app {

class TapeRecord;

// The tape's lines as a list for the view, read from the record row by row as the view shows
// them: the window keeps no copy of the lines.
class TapeModel final : public QAbstractListModel {
  public:
    // A line's result as the display showed it; nothing for a fault's line or a break.
    static constexpr int kResultRole = Qt::UserRole;

    TapeModel(const TapeRecord& record, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The record dropped its `dropped` oldest lines and then gained `added` new ones.
    void Changed(int dropped, int added);
    // The record was emptied.
    void Cleared();

  private:
    const TapeRecord& record_;
    int rows_;
};

}  // namespace calc::app
