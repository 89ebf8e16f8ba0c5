// 请输入
#pragma once

#include "app/form_base.h"

namespace vantrel {

class TForm6 : public FormBase {
    Q_OBJECT
public:
    explicit TForm6(AppContext& context);
};

} // namespace vantrel
