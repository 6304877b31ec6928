#pragma once
// Which filter the user chose in the file dialog last answered, for a caller that gives a name
// without an extension the extension of that filter. A dialog that cannot tell leaves the filter
// it opened with.

namespace tembrel {

// 1-based, as FileDialogRequest::filterIndex.
int ChosenFileFilter();
void SetChosenFileFilter(int index);

}  // namespace tembrel
