// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <stdexcept>

// A file that cannot be opened, read, decoded or written. The message names the
// file (and the line, where there is one); the window and the command line
// catch it at the one place that shows it to the user.
class TFileError : public std::runtime_error {
public:
  explicit TFileError(const QString& message) : std::runtime_error(message.toStdString()), f_Message(message) {}
  const QString& Message() const { return f_Message; }

private:
  QString f_Message;
};
