#pragma once

#include "platform/com/server.h"

// The controls are reached through COM alone, so each keeps its class to its own file.
namespace qv
{

extern const CreateFunction CreateQvButton;
extern const CreateFunction CreateQvCheckBox;
extern const CreateFunction CreateQvComboBox;
extern const CreateFunction CreateQvHorzScrollBar;
extern const CreateFunction CreateQvLabel;
extern const CreateFunction CreateQvListBox;
extern const CreateFunction CreateQvPicture;
extern const CreateFunction CreateQvRadioButton;
extern const CreateFunction CreateQvTextBox;
extern const CreateFunction CreateQvVertScrollBar;

} // namespace qv
