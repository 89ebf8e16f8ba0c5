// 软件使用帮助 - Vantrel V1.2
#pragma once

#include "app/form_base.h"

namespace vantrel {

class TForm5 : public FormBase {
    Q_OBJECT
public:
    explicit TForm5(AppContext& context);
};

} // namespace vantrel
