// 请输入要添加的行数
#pragma once

#include "app/form_base.h"

namespace vantrel {

class TForm8 : public FormBase {
    Q_OBJECT
public:
    explicit TForm8(AppContext& context);
};

} // namespace vantrel
