/*
 * Lets the player pick a word list by menu, shortcut or drop. All three ways end in Choose, which
 * stores the path before it emits Chosen. Whether a choice is allowed is read from the button's
 * enabled state each time, so there is no second flag to keep in step.
 */
#include "DictionaryChoice.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QPushButton>

#include "FileDropTarget.h"
#include "GameSettings.h"

namespace wirdel::app {

DictionaryChoice::DictionaryChoice(QWidget* window, QPushButton* slownik)
    : QObject(window),
      window_(window),
      slownik_(slownik),
      load_(QStringLiteral("Wczytaj słownik z pliku…")),
      forget_(QStringLiteral("Zapomnij wybrany słownik")),
      chooser_(AskForDictionaryFile) {
  load_.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  // On the window, so the shortcut works whichever control has the focus.
  window->addAction(&load_);
  connect(&load_, &QAction::triggered, this, &DictionaryChoice::ChooseFromDialog);
  connect(&forget_, &QAction::triggered, this, [] { settings::ForgetDictionary(); });

  slownik->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(slownik, &QWidget::customContextMenuRequested, this, &DictionaryChoice::ShowMenu);

  auto* drops = new ui::FileDropTarget(window, [this] { return Accepting(); });
  connect(drops, &ui::FileDropTarget::Dropped, this, &DictionaryChoice::Choose);
}

void DictionaryChoice::ShowMenu(const QPoint& at) {
  auto* menu = new QMenu(slownik_);
  // A new menu is built for each request and deletes itself on closing. The two actions are
  // members of this object, so they outlive it.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->addAction(&load_);
  if (!settings::ChosenDictionary().isEmpty()) menu->addAction(&forget_);
  menu->popup(slownik_->mapToGlobal(at));
}

void DictionaryChoice::ChooseFromDialog() {
  // The shortcut belongs to the window, so it arrives here even while the button is disabled.
  if (!Accepting()) return;
  const QString file = chooser_(window_);
  if (!file.isEmpty()) Choose(file);
}

void DictionaryChoice::Choose(const QString& file) {
  // Checked again after the dialog, since the button may have been disabled while it was open.
  if (!Accepting()) return;
  const QByteArray path = QFile::encodeName(file);
  settings::RememberDictionary(path);
  emit Chosen(path);
}

bool DictionaryChoice::Accepting() const {
  return slownik_->isEnabled();
}

QString AskForDictionaryFile(QWidget* parent) {
  return QFileDialog::getOpenFileName(parent, QStringLiteral("Wybierz słownik"), QDir::homePath(),
                                      QStringLiteral("Listy słów (*.txt);;Wszystkie pliki (*)"));
}

}  // namespace wirdel::app
