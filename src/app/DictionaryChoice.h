// The player's own word list: chosen through the context menu of "Słownik" (right click or the
// Menu key; Ctrl+O for the same file dialog), or dropped on the window. A choice is remembered
// (GameSettings) and handed to the window to load as "Słownik" loads; "Słownik" itself and the
// window's layout stay as they were. While long work keeps "Słownik" disabled, nothing is chosen.
#pragma once

#include <QAction>
#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>

class QPushButton;
class QWidget;

namespace wirdel::app {

class DictionaryChoice : public QObject {
  Q_OBJECT

 public:
  // Asks the player for a file; an empty name when they cancel.
  using FileChooser = std::function<QString(QWidget* parent)>;

  DictionaryChoice(QWidget* window, QPushButton* slownik);
  // Replaces the file dialog ("Wybierz słownik", opened in the home folder).
  void SetFileChooser(FileChooser chooser) { chooser_ = std::move(chooser); }

 signals:
  // The chosen file, in the file system's encoding, for opening.
  void Chosen(const QByteArray& path);

 private:
  void ShowMenu(const QPoint& at);
  void ChooseFromDialog();
  void Choose(const QString& file);
  bool Accepting() const;

  QWidget* window_;
  QPushButton* slownik_;
  QAction load_;
  QAction forget_;
  FileChooser chooser_;
};

// Qt's file dialog, titled "Wybierz słownik", in the home folder, for word lists or any file.
QString AskForDictionaryFile(QWidget* parent);

}  // namespace wirdel::app
