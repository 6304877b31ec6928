#include "dialogs/ui/RegisterOptionDialogs.h"

#include "dialogs/ui/frmLLParams.h"
#include "dialogs/ui/frmPiperParams.h"
#include "dialogs/ui/frmScatterParams.h"
#include "dialogs/ui/frmTernaryForm.h"

namespace tembrel {

void RegisterOptionDialogs() {
    RegisterPiperDialog();
    RegisterScatterDialog();
    RegisterLLDialog();
    RegisterTernaryDialog();
}

}  // namespace tembrel
