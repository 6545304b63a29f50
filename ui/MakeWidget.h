// SPDX-License-Identifier: MIT
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

// Small makers for the window's controls. Every control has an object name,
// by which the tests and tools find it; its text comes from the RetranslateUi
// of the room that holds it, in the language of the moment.

template <typename T> T* Named(T* widget, const char16_t* name) {
  widget->setObjectName(QString::fromUtf16(name));
  return widget;
}

inline QPushButton* Button(QWidget* parent, const char16_t* name) { return Named(new QPushButton(parent), name); }

inline QLabel* Label(QWidget* parent, const char16_t* name) { return Named(new QLabel(parent), name); }

inline QCheckBox* CheckBox(QWidget* parent, const char16_t* name, bool checked) {
  auto* box = Named(new QCheckBox(parent), name);
  box->setChecked(checked);
  return box;
}

// The number boxes keep their narrow width: they hold up to three digits.
inline QLineEdit* Edit(QWidget* parent, const char16_t* name, const QString& text, int width) {
  auto* edit = Named(new QLineEdit(text, parent), name);
  edit->setFixedWidth(width);
  return edit;
}
