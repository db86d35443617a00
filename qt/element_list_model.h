// SPDX-License-Identifier: GPL-3.0-or-later
// A list container's rows as a Qt item model, so that a view adds, removes and renumbers the
// delegates of the rows that changed and never rebuilds the rest. Each row offers its path
// ("Trips.TripsTransform[3]") and its row type; what a row shows comes from its elements'
// bags, by path.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QAbstractListModel>
#include <QString>

#include "platform/ui.h"

namespace kelvaro {

class ElementListModel : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by Ui.rows(path)")
  Q_PROPERTY(int count READ count NOTIFY countChanged)

 public:
  enum Role { RowPathRole = Qt::UserRole + 1, RowTypeRole };

  // `list` may be null (a path that names no list): the model stays empty.
  ElementListModel(ListContainer* list, const QString& path, QObject* parent = nullptr);
  ~ElementListModel() override;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

  int count() const { return rowCount(); }
  // The row type of the row at this index; empty when there is none.
  Q_INVOKABLE QString rowTypeAt(int row) const;

 signals:
  void countChanged();

 private:
  void OnRows(const RowsChange& change);

  ListContainer* list_;
  QString path_;
  int token_ = 0;
};

}  // namespace kelvaro
