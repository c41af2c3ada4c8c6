#include "PhotoView.h"

PhotoView::PhotoView(QWidget* parent) : QListView(parent) {}
void PhotoView::new_file(const QString&) {}
void PhotoView::loadData() {}
void PhotoView::saveData() {}
void PhotoView::retranslateUi() {}
