// 乘方记录器与开方记录器使用手册 - 软件使用帮助 - Vantrel V1.2
#pragma once

#include "app/form_base.h"

namespace vantrel {

class TForm52 : public FormBase {
    Q_OBJECT
public:
    explicit TForm52(AppContext& context);
};

} // namespace vantrel
