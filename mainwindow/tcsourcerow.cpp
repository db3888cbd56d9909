/*
 * Packs a photo already read into a tree row and unpacks it again: the columns show width, height
 * and file name, while their user roles carry path, hash and probe in that order.
 */
#include "tcsourcerow.h"
#include "addpipeline.h"
#include "imagesource.h"
#include "naming.h"

#include <QFileInfo>
#include <QTreeWidgetItem>

QTreeWidgetItem *TcSourceRow::create(const engine::ListedPhoto &photo) {
    // Made without a parent, so the caller owns the row until a tree takes it.
    auto *row = new QTreeWidgetItem;
    row->setText(0, QString::number(photo.fullSize.width()));
    row->setText(1, QString::number(photo.fullSize.height()));
    row->setText(2, QFileInfo(photo.path).fileName());
    row->setData(0, Qt::UserRole, photo.path);
    row->setData(1, Qt::UserRole, photo.hash);
    row->setData(2, Qt::UserRole, QVariant::fromValue(photo.probe));
    if (!photo.thumbnail.isNull())
        row->setData(2, Qt::DecorationRole, photo.thumbnail);
    return row;
}

QString TcSourceRow::path(const QTreeWidgetItem *row) {
    return row->data(0, Qt::UserRole).toString();
}

QString TcSourceRow::hash(const QTreeWidgetItem *row) {
    return row->data(1, Qt::UserRole).toString();
}

engine::PhotoProbe TcSourceRow::probe(const QTreeWidgetItem *row) {
    return row->data(2, Qt::UserRole).value<engine::PhotoProbe>();
}
