// 请输入要删除的行数
#pragma once

#include "app/form_base.h"

namespace vantrel {

class TForm9 : public FormBase {
    Q_OBJECT
public:
    explicit TForm9(AppContext& context);
};

} // namespace vantrel
