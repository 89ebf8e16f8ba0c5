// 请输入要添加的值与添加值的区域
#pragma once

#include "app/form_base.h"

namespace vantrel {

class TForm10 : public FormBase {
    Q_OBJECT
public:
    explicit TForm10(AppContext& context);
};

} // namespace vantrel
