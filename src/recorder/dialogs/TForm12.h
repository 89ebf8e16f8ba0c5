// 文件属性 - xx记录器 - Vantrel V1.2
#pragma once

#include "app/form_base.h"

namespace vantrel {

class TForm12 : public FormBase {
    Q_OBJECT
public:
    explicit TForm12(AppContext& context);
};

} // namespace vantrel
