// 乘方记录器 - Vantrel V1.2
#pragma once

#include "app/form_base.h"

namespace vantrel {

class TForm3 : public FormBase {
    Q_OBJECT
public:
    explicit TForm3(AppContext& context);
};

} // namespace vantrel
