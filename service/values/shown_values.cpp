// The value model of the shown device, kept apart from the model itself so that code which
// decodes blocks alone (the fuzz targets) need not bring the program's globals.
#include "service/base/globals.h"
#include "service/values/cls_quend_values.h"

clsQuendValues* ValueModelOrNull() {
    return dynamic_cast<clsQuendValues*>(gQuendValues.get());
}
