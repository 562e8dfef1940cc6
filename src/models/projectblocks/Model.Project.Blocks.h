#pragma once
// The thirteen blocks of the project card at once, for the project and for
// those that work on all of its blocks.
#include "models/projectblocks/Model.Project.Block.Bonuses.h"
#include "models/projectblocks/Model.Project.Block.Charges.h"
#include "models/projectblocks/Model.Project.Block.ClientRequest.h"
#include "models/projectblocks/Model.Project.Block.Documents.h"
#include "models/projectblocks/Model.Project.Block.Estimates.h"
#include "models/projectblocks/Model.Project.Block.Finance.h"
#include "models/projectblocks/Model.Project.Block.Finish.h"
#include "models/projectblocks/Model.Project.Block.Freelancers.h"
#include "models/projectblocks/Model.Project.Block.Inquirer.h"
#include "models/projectblocks/Model.Project.Block.Staff.h"
#include "models/projectblocks/Model.Project.Block.Teams.h"
#include "models/projectblocks/Model.Project.Block.Tenders.h"
#include "models/projectblocks/Model.Project.Block.TimePlan.h"
