#pragma once
// The topic of the help pages for a window without a help context number of its own: its section
// of the contents page (the id of a heading, such as "databases"). F1, which the main window
// installs, opens it for the focus inside that window.
#include <QString>
#include <QVariant>
#include <QWidget>

namespace tembrel {

inline constexpr const char* HelpTopicProperty = "helpTopic";

inline void SetHelpTopic(QWidget& widget, const QString& section) { widget.setProperty(HelpTopicProperty, section); }

}  // namespace tembrel
