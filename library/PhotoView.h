#pragma once

#include <QListView>
#include <QString>

// Thumbnail list of the media library (placeholder until the library lands).
class PhotoView : public QListView
{
    Q_OBJECT

public:
    explicit PhotoView(QWidget* parent = nullptr);

    void new_file(const QString& fullpath);
    void loadData();
    void saveData();
    void retranslateUi();

signals:
    void photoViewDeletePressed();
    void mouseInItem(const QString& fullpath);
    void mouseOutItem();
};
