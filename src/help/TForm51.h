// 开方估算使用手册 - 软件使用帮助 - Vantrel V1.2
#pragma once

#include "app/form_base.h"

namespace vantrel {

class TForm51 : public FormBase {
    Q_OBJECT
public:
    explicit TForm51(AppContext& context);
};

} // namespace vantrel
