// SPDX-License-Identifier: GPL-3.0-or-later
#include "element_list_model.h"

namespace kelvaro {

ElementListModel::ElementListModel(ListContainer* list, const QString& path, QObject* parent)
    : QAbstractListModel(parent), list_(list), path_(path) {
  // The callback captures this, so the destructor has to hand the token back before the model is
  // gone.
  if (list_) token_ = list_->ListenRows([this](const RowsChange& change) { OnRows(change); });
}

ElementListModel::~ElementListModel() {
  // The list is reached through a plain pointer here, so it must outlive the model.
  if (list_) list_->UnlistenRows(token_);
}

int ElementListModel::rowCount(const QModelIndex& parent) const {
  // A valid parent is itself a row, and rows have no children.
  return parent.isValid() || !list_ ? 0 : static_cast<int>(list_->size());
}

QVariant ElementListModel::data(const QModelIndex& index, int role) const {
  if (!list_ || !index.isValid() || index.row() >= rowCount()) return {};
  switch (role) {
    case RowPathRole:
      return QStringLiteral("%1[%2]").arg(path_).arg(index.row());
    case RowTypeRole:
      return QString::fromStdString(list_->row(static_cast<size_t>(index.row())).type());
    default:
      return {};
  }
}

QHash<int, QByteArray> ElementListModel::roleNames() const {
  return {{RowPathRole, "rowPath"}, {RowTypeRole, "rowType"}};
}

QString ElementListModel::rowTypeAt(int row) const {
  // For a row out of range index() gives an invalid index, which data() answers with an empty
  // value.
  return data(index(row), RowTypeRole).toString();
}

void ElementListModel::OnRows(const RowsChange& change) {
  const int first = static_cast<int>(change.first);
  // Qt takes an inclusive last row: first 2 with count 3 gives 4.
  const int last = static_cast<int>(change.first + change.count) - 1;
  switch (change.kind) {
    case RowsChange::AboutToInsert:
      // rowCount() reads the list live, so views must hear of the insertion before the list grows,
      // and endInsertRows() must follow once it has.
      beginInsertRows(QModelIndex(), first, last);
      break;
    case RowsChange::Inserted:
      endInsertRows();
      emit countChanged();
      break;
    case RowsChange::AboutToRemove:
      beginRemoveRows(QModelIndex(), first, last);
      break;
    case RowsChange::Removed:
      endRemoveRows();
      emit countChanged();
      break;
    case RowsChange::Moved:
      // The rows keep their elements; their paths name them by their new places.
      emit dataChanged(index(first), index(last), {RowPathRole});
      break;
  }
}

}  // namespace kelvaro
