/*
 * Serves the record's lines to a list view and turns its drops and gains into Qt's row
 * notifications. The row count is kept here and moves only in Changed and Cleared, so it can lag
 * behind the record until one of them runs.
 */
#include "tape_model.h"

#include "tape_record.h"

namespace calc::app {

TapeModel::TapeModel(const TapeRecord& record, QObject* parent)
    : QAbstractListModel(parent), record_(record), rows_(record.Count()) {}

int TapeModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

QVariant TapeModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_) return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) return record_.Line(index.row());
    if (role == kResultRole) {
        if (const auto result = record_.Result(index.row())) return *result;
    }
    return {};
}

void TapeModel::Changed(int dropped, int added) {
    // Lines both added and dropped since the list last changed never reach it.
    if (dropped > rows_) {
        // With 10 rows, 12 dropped and 15 added, 2 of the new lines are already gone: 10 rows are
        // removed and 13 inserted.
        added -= dropped - rows_;
        dropped = rows_;
    }
    if (dropped > 0) {
        beginRemoveRows(QModelIndex(), 0, dropped - 1);
        rows_ -= dropped;
        endRemoveRows();
    }
    if (added > 0) {
        beginInsertRows(QModelIndex(), rows_, rows_ + added - 1);
        rows_ += added;
        endInsertRows();
    }
}

void TapeModel::Cleared() {
    beginResetModel();
    rows_ = 0;
    endResetModel();
}

}  // namespace calc::app
