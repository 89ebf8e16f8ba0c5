// 开方记录器 - Vantrel V1.2
#pragma once

#include "app/form_base.h"

namespace vantrel {

class TForm4 : public FormBase {
    Q_OBJECT
public:
    explicit TForm4(AppContext& context);
};

} // namespace vantrel
