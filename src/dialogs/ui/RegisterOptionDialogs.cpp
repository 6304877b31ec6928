#include "dialogs/ui/RegisterOptionDialogs.h"

#include "dialogs/ui/frmHistoParams.h"
#include "dialogs/ui/frmLLParams.h"
#include "dialogs/ui/frmMapParams.h"
#include "dialogs/ui/frmPieParams.h"
#include "dialogs/ui/frmPiperParams.h"
#include "dialogs/ui/frmRadialParams.h"
#include "dialogs/ui/frmScatterParams.h"
#include "dialogs/ui/frmSchoellerParams.h"
#include "dialogs/ui/frmStiffParams.h"
#include "dialogs/ui/frmTernaryForm.h"
#include "dialogs/ui/frmThermometerParams.h"
#include "dialogs/ui/frmTimeSerieParams.h"

namespace tembrel {

void RegisterOptionDialogs() {
    RegisterPiperDialog();
    RegisterScatterDialog();
    RegisterLLDialog();
    RegisterTernaryDialog();
    RegisterMapDialog();
    RegisterSchoellerDialog();
    RegisterPieDialog();
    RegisterRadialDialog();
    RegisterStiffDialog();
    RegisterThermometerDialog();
    RegisterTimeSerieDialog();
    RegisterHistoDialog();
}

}  // namespace tembrel
