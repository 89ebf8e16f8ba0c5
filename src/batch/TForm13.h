// 请输入随机数范围、精确度与添加随机数的区域
#pragma once

#include "app/form_base.h"

namespace vantrel {

class TForm13 : public FormBase {
    Q_OBJECT
public:
    explicit TForm13(AppContext& context);
};

} // namespace vantrel
